object F: TF
  object P: TPanel
    Data = {
      0A0B
      0C}
  end
