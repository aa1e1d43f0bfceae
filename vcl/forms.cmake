# Application, forms and the form reader, controls, menus, dialogs, shell.
target_sources(vcl PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Classes.h
  ${CMAKE_CURRENT_LIST_DIR}/Classes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormReader.h
  ${CMAKE_CURRENT_LIST_DIR}/FormReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertyReaders.h
  ${CMAKE_CURRENT_LIST_DIR}/Streaming.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Controls.h
  ${CMAKE_CURRENT_LIST_DIR}/Controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/Forms.h
  ${CMAKE_CURRENT_LIST_DIR}/Forms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StdCtrls.h
  ${CMAKE_CURRENT_LIST_DIR}/StdCtrls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExtCtrls.h
  ${CMAKE_CURRENT_LIST_DIR}/ExtCtrls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComCtrls.h
  ${CMAKE_CURRENT_LIST_DIR}/ComCtrls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Menus.h
  ${CMAKE_CURRENT_LIST_DIR}/Menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Dialogs.h
  ${CMAKE_CURRENT_LIST_DIR}/Dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShellApi.h
  ${CMAKE_CURRENT_LIST_DIR}/ShellApi.cpp)
