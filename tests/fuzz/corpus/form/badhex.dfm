object F: TF
  Data = {0A0}
end
