; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: installs Ondalog for the user who runs it, without
; administrator rights, into %LOCALAPPDATA%\Programs\Ondalog with a Start-menu entry and
; "Open with" for Cabrillo logs, and writes an uninstaller that takes away exactly that.
; cmake/windows_package.cmake runs it:
;
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0 -DVERSION_NUMBERS=1.0.0.0
;            -DBUNDLE_FILES=bundle_files.nsh -DICON=<.ico> -DLICENSE=<licence>
;            -DOUTFILE=<setup.exe> installer.nsi

; A 64-bit installer for a 64-bit program: a 32-bit Windows refuses it at once.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include "${BUNDLE_FILES}"

!define PROGRAM "ondalog.exe"
; The file type of Cabrillo logs as this program opens them.
!define PROG_ID "Ondalog.CabrilloLog"
!define CLASSES "Software\Classes"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ondalog"
!define USER_CHOICE "Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\.cbr\UserChoice"
; Tells Explorer that file types changed (SHCNE_ASSOCCHANGED).
!define ASSOCIATIONS_CHANGED "shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)"

Name "Ondalog"
Caption "Ondalog ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Ondalog"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION_NUMBERS}"
VIAddVersionKey /LANG=0 "ProductName" "Ondalog"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Ondalog ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "Ondalog developers"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (C) 2026 Ondalog developers. GNU GPL version 3 or later."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

; The GPL asks no one to accept it in order to run the program.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceNote)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(KeptOnUninstall)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English where the system's language is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Polish"

; The installer's own texts, in the system's language.
LangString LicenceNote ${LANG_ENGLISH} "Ondalog is free software: you need not accept this licence to install or run it. It gives you the right to share and change the program."
LangString LicenceNote ${LANG_POLISH} "Ondalog jest wolnym oprogramowaniem: nie trzeba akceptować tej licencji, by go zainstalować i uruchomić. Daje ona prawo do rozpowszechniania i zmieniania programu."
LangString KeptOnUninstall ${LANG_ENGLISH} "Ondalog will be removed from your computer. Your settings and the recovery journals of unsaved logs stay where they are."
LangString KeptOnUninstall ${LANG_POLISH} "Ondalog zostanie usunięty z komputera. Twoje ustawienia i dzienniki odzyskiwania niezapisanych logów pozostaną na miejscu."
; As the desktop entry and the file type describe them on Linux.
LangString ShortcutComment ${LANG_ENGLISH} "Type in the contacts heard in a radio contest and save the Cabrillo log"
LangString ShortcutComment ${LANG_POLISH} "Wpisz łączności usłyszane w zawodach radiowych i zapisz log Cabrillo"
LangString CabrilloLog ${LANG_ENGLISH} "Cabrillo contest log"
LangString CabrilloLog ${LANG_POLISH} "Log zawodów Cabrillo"

Section
  SetShellVarContext current

  ; A version installed before goes first, so that none of its files is left behind.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    ExecWait '"$0\uninstall.exe" /S _?=$0'
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}

  !insertmacro InstallBundle
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Ondalog.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0 \
                 SW_SHOWNORMAL "" "$(ShortcutComment)"

  ; Settings > Apps lists it, for this user.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Ondalog"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Ondalog developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${BUNDLE_SIZE_KB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  ; Cabrillo logs open in Ondalog from "Open with". Comic book archives share the .cbr
  ; extension: the program that has it keeps it, and Ondalog becomes the program that
  ; opens .cbr files only where none does.
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}" "" "$(CabrilloLog)"
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}\DefaultIcon" "" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}\shell\open\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
  WriteRegStr HKCU "${CLASSES}\.cbr\OpenWithProgids" "${PROG_ID}" ""
  WriteRegStr HKCU "${CLASSES}\Applications\${PROGRAM}" "FriendlyAppName" "Ondalog"
  WriteRegStr HKCU "${CLASSES}\Applications\${PROGRAM}\DefaultIcon" "" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKCU "${CLASSES}\Applications\${PROGRAM}\shell\open\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
  WriteRegStr HKCU "${CLASSES}\Applications\${PROGRAM}\SupportedTypes" ".cbr" ""
  ; The user's own class first, as HKCR merges them.
  ReadRegStr $0 HKCU "${CLASSES}\.cbr" ""
  ${If} $0 == ""
    ReadRegStr $0 HKLM "${CLASSES}\.cbr" ""
  ${EndIf}
  ReadRegStr $1 HKCU "${USER_CHOICE}" "ProgId"
  ${If} $0 == "${PROG_ID}"
  ${OrIf} $0 == ""
    ${If} $1 == ""
    ${OrIf} $1 == "${PROG_ID}"
      WriteRegStr HKCU "${CLASSES}\.cbr" "" "${PROG_ID}"
    ${EndIf}
  ${EndIf}
  System::Call "${ASSOCIATIONS_CHANGED}"
SectionEnd

Section Uninstall
  SetShellVarContext current
  !insertmacro RemoveBundle
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: what the user put there stays.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Ondalog.lnk"

  ReadRegStr $0 HKCU "${CLASSES}\.cbr" ""
  ${If} $0 == "${PROG_ID}"
    DeleteRegValue HKCU "${CLASSES}\.cbr" ""
  ${EndIf}
  DeleteRegValue HKCU "${CLASSES}\.cbr\OpenWithProgids" "${PROG_ID}"
  DeleteRegKey /ifempty HKCU "${CLASSES}\.cbr\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "${CLASSES}\.cbr"
  DeleteRegKey HKCU "${CLASSES}\${PROG_ID}"
  DeleteRegKey HKCU "${CLASSES}\Applications\${PROGRAM}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  System::Call "${ASSOCIATIONS_CHANGED}"
SectionEnd
