object F: TF
  Color = $1000000FF
end
