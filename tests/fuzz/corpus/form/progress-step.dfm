object F: TF
  object P: TProgressBar
    Step = 2147483647
    Position = 100
  end
end
