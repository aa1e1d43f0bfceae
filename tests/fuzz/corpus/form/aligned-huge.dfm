object F: TF
  object A: TPanel
    Align = alTop
    Height = 2147483647
  end
  object B: TPanel
    Align = alTop
    Height = 2147483647
  end
  object C: TPanel
    Align = alLeft
    Width = 2147483647
  end
  object D: TPanel
    Align = alLeft
    Width = 2147483647
  end
end
