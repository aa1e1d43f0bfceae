object F: TF
  object P: TPanel
    Top = 2147483647
  end
end
