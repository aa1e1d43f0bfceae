object F: TF
  Left = -$8000000000000000
end
