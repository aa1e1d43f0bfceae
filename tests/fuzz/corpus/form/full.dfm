object TestForm: TTestForm
  Left = 200
  Top = 100
  Caption = 'It''s a ' + #84'est'
  ClientWidth = 614
  ClientHeight = 475
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu1
  OldCreateOrder = False
  Position = poDesktopCenter
  OnClose = FormClose
  OnMouseUp = FormMouseUp
  OnPaint = FormPaint
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TopPanel: TPanel
    Left = 0
    Top = 0
    Width = 614
    Height = 57
    Align = alTop
    TabOrder = 0
    object Bar: TProgressBar
      Left = 1
      Top = 1
      Width = 612
      Height = 55
      Align = alClient
      Max = 100
      Position = 40
      TabOrder = 0
    end
  end
  object SidePanel: TPanel
    Left = 416
    Top = 57
    Width = 198
    Height = 418
    Align = alRight
    TabOrder = 1
    object InnerPanel: TPanel
      Left = 16
      Top = 8
      Width = 169
      Height = 97
      TabOrder = 0
      object Title: TLabel
        Left = 40
        Top = 32
        Width = 120
        Height = 26
        Caption = 'White to play...'
        Font.Charset = ANSI_CHARSET
        Font.Color = clWindowText
        Font.Height = -19
        Font.Name = 'Comic Sans MS'
        Font.Style = [fsBold]
        ParentFont = False
      end
    end
    object SecondBox: TCheckBox
      Left = 8
      Top = 136
      Width = 65
      Height = 25
      Caption = 'Black'
      TabOrder = 2
    end
    object FirstBox: TCheckBox
      Left = 8
      Top = 112
      Width = 65
      Height = 25
      Caption = 'White'
      Checked = True
      State = cbChecked
      TabOrder = 1
    end
    object Slider: TTrackBar
      Left = 16
      Top = 170
      Width = 137
      Height = 25
      Max = 12
      Min = 1
      Position = 3
      TabOrder = 3
      OnChange = SliderChange
    end
    object GoButton: TButton
      Left = 16
      Top = 200
      Width = 65
      Height = 33
      Caption = '&Go'
      TabOrder = 4
      OnClick = GoButtonClick
    end
    object Picture: TImage
      Left = 100
      Top = 240
      Width = 10
      Height = 10
      AutoSize = True
      Picture.Data = {
      0A544A504547496D616765A3020000FFD8FFE000104A46494600010101006000
      600000FFDB0043000302020302020303030304030304050805050404050A0707
      06080C0A0C0C0B0A0B0B0D0E12100D0E110E0B0B1016101113141515150C0F17
      1816141812141514FFDB00430103040405040509050509140D0B0D1414141414
      1414141414141414141414141414141414141414141414141414141414141414
      14141414141414141414141414FFC00011080004000603012200021101031101
      FFC4001F0000010501010101010100000000000000000102030405060708090A
      0BFFC400B5100002010303020403050504040000017D01020300041105122131
      410613516107227114328191A1082342B1C11552D1F02433627282090A161718
      191A25262728292A3435363738393A434445464748494A535455565758595A63
      6465666768696A737475767778797A838485868788898A92939495969798999A
      A2A3A4A5A6A7A8A9AAB2B3B4B5B6B7B8B9BAC2C3C4C5C6C7C8C9CAD2D3D4D5D6
      D7D8D9DAE1E2E3E4E5E6E7E8E9EAF1F2F3F4F5F6F7F8F9FAFFC4001F01000301
      01010101010101010000000000000102030405060708090A0BFFC400B5110002
      0102040403040705040400010277000102031104052131061241510761711322
      328108144291A1B1C109233352F0156272D10A162434E125F11718191A262728
      292A35363738393A434445464748494A535455565758595A636465666768696A
      737475767778797A82838485868788898A92939495969798999AA2A3A4A5A6A7
      A8A9AAB2B3B4B5B6B7B8B9BAC2C3C4C5C6C7C8C9CAD2D3D4D5D6D7D8D9DAE2E3
      E4E5E6E7E8E9EAF2F3F4F5F6F7F8F9FAFFDA000C03010002110311003F00B1F0
      ABF67FF05FF661FF008967F08EE3FC28A28AF2B30C762BEB33FDECBFF027FE67
      D3707E658DFEC3C37EFE7F0FF33FF33FFFD9}
    end
  end
  object Ticker: TTimer
    Enabled = False
    Interval = 10
    OnTimer = TickerTimer
  end
  object MainMenu1: TMainMenu
    Left = 8
    Top = 8
    object File1: TMenuItem
      Caption = '&File'
      object New1: TMenuItem
        Caption = '&New'
        OnClick = GoButtonClick
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
      end
    end
    object View1: TMenuItem
      Caption = '&View'
      object Legal1: TMenuItem
        Caption = '&Legal Moves'
        Checked = True
        OnClick = Legal1Click
      end
    end
    object Games1: TMenuItem
      Caption = '&Games'
      OnClick = GoButtonClick
    end
  end
end
