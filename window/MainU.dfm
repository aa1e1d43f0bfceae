object MainForm: TMainForm
  Caption = 'Corvan Draughts'
  ClientWidth = 614
  ClientHeight = 475
  Menu = MainMenu1
  Position = poDesktopCenter
  OnShow = FormShow
  OnPaint = FormPaint
  OnResize = FormResize
  OnMouseUp = FormMouseUp
  OnClose = FormClose
  object ProgPanel: TPanel
    Height = 57
    Align = alTop
    object ProgBar: TProgressBar
      Align = alClient
    end
  end
  object ControlPanel: TPanel
    Width = 198
    Align = alRight
    object StatusPanel: TPanel
      Left = 16
      Top = 8
      Width = 169
      Height = 97
      object WhosGoLabel: TLabel
        Left = 40
        Top = 32
        Caption = 'White to play...'
        Font.Name = 'Comic Sans MS'
        Font.Height = -19
      end
    end
    object ComputerPanel: TPanel
      Left = 16
      Top = 112
      Width = 169
      Height = 201
      object ComputerPlaysLabel: TLabel
        Left = 8
        Top = 8
        Caption = 'Computer Plays...'
      end
      object Player1Box: TCheckBox
        Left = 8
        Top = 32
        Width = 65
        Height = 25
        Caption = 'White'
        Checked = True
        TabOrder = 0
      end
      object Player2Box: TCheckBox
        Left = 8
        Top = 56
        Width = 65
        Height = 25
        Caption = 'Black'
        TabOrder = 1
      end
      object DepthBar: TTrackBar
        Left = 16
        Top = 96
        Width = 137
        Height = 25
        Min = 1
        Max = 12
        Position = 3
        TabOrder = 2
        OnChange = DepthBarChange
      end
      object DepthMinLabel: TLabel
        Left = 24
        Top = 128
        Caption = '1'
      end
      object DepthLabel: TLabel
        Left = 56
        Top = 128
        Caption = 'Difficulty = 3'
      end
      object DepthMaxLabel: TLabel
        Left = 144
        Top = 128
        Caption = '12'
      end
      object StopButton: TButton
        Left = 16
        Top = 152
        Width = 65
        Height = 33
        Caption = 'Stop'
        TabOrder = 3
        OnClick = StopButtonClick
      end
      object StartButton: TButton
        Left = 88
        Top = 152
        Width = 65
        Height = 33
        Caption = 'Start'
        TabOrder = 4
        OnClick = StartButtonClick
      end
    end
    object PlaybackPanel: TPanel
      Left = 16
      Top = 320
      Width = 169
      Height = 89
      object BackButton: TButton
        Left = 16
        Top = 8
        Width = 65
        Height = 33
        Caption = '< Back'
        TabOrder = 0
        OnClick = BackButtonClick
      end
      object ForwardButton: TButton
        Left = 88
        Top = 8
        Width = 65
        Height = 33
        Caption = 'Forward >'
        TabOrder = 1
        OnClick = ForwardButtonClick
      end
      object NewButton: TButton
        Left = 16
        Top = 48
        Width = 137
        Height = 33
        Caption = 'New Game'
        TabOrder = 2
        OnClick = NewButtonClick
      end
    end
  end
  object ComputerTimer: TTimer
    Interval = 10
    OnTimer = ComputerTimerTimer
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object New1: TMenuItem
        Caption = '&New'
        OnClick = New1Click
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
        OnClick = Exit1Click
      end
    end
    object View1: TMenuItem
      Caption = '&View'
      object LegalMoves1: TMenuItem
        Caption = '&Legal Moves'
        Checked = True
        OnClick = LegalMoves1Click
      end
      object FlashMoves1: TMenuItem
        Caption = '&Flash Moves'
        OnClick = FlashMoves1Click
      end
    end
    object MoreGames1: TMenuItem
      Caption = '&Games'
      OnClick = MoreGames1Click
    end
    object Tunes1: TMenuItem
      Caption = '&Music'
      OnClick = Tunes1Click
    end
    object Help1: TMenuItem
      Caption = '&Help'
      object Instructions1: TMenuItem
        Caption = '&Instructions'
        OnClick = Instructions1Click
      end
      object About1: TMenuItem
        Caption = '&About'
        OnClick = About1Click
      end
    end
  end
end
