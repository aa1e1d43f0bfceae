object F: TF
  Left = -2147483648
  Width = 2147483647
  Height = 2147483647
end
