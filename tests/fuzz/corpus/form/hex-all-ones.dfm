object F: TF
  Tag = $FFFFFFFFFFFFFFFF
end
