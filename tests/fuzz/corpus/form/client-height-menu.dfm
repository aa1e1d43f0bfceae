object F: TF
  ClientHeight = 2147483647
  Menu = M
  object M: TMainMenu
    object I: TMenuItem
      Caption = 'File'
    end
  end
end
