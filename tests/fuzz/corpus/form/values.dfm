object F: TF
  Caption = 'a'#13#10'b' + 'c'
  Left = -8
  Tag = $1F
  R = 1.5e3
  S = [fsBold, fsItalic]
  L = ('x'
    'y')
end
