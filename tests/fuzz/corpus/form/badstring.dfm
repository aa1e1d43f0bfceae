object F: TF
  C = 'open
end
