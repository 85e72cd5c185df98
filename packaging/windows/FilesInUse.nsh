; How the installer and the uninstaller meet a running program or a file in use: each does
; all of its work or changes nothing, and its exit code says which.
;
; The program holds a named mutex while it runs (windowing/RunningMarkWindows.cpp); any copy,
; installed or unpacked from the zip, in any session. Before a step changes anything it looks
; for the mutex. Interactive, it asks the user to close the program: Retry looks again, Cancel
; ends it. Silent, it ends at once with EXIT_RUNNING.
;
; Then every file the step replaces or removes is set aside: renamed into SET_ASIDE, which is
; in the installation's own folder, so on its volume. A rename that cannot be done (a program
; started since the look, an antivirus holding the file) fails at once, without NSIS's own
; "Error opening file for writing" dialog, and renames are undone exactly: the files set aside
; so far go back, and the step ends with EXIT_IN_USE, having changed nothing. Only with every
; file aside does the installer write the new ones, or the uninstaller delete the old.
;
; Needs PRODUCT and UNINSTALLER defined, and ShippedFiles.nsh included.

!include "LogicLib.nsh"

!define RUNNING_MARK "Global\ZorvellCalculator.Running"
!define SYNCHRONIZE 0x00100000
!define ERROR_ACCESS_DENIED 5
!define SET_ASIDE "$INSTDIR\.set-aside"

; Exit codes besides NSIS's own: 0 done, 1 cancelled by the user, 2 stopped by the script.
!define EXIT_RUNNING 10
!define EXIT_IN_USE 11
; Done, but a file set aside was still in use and goes when Windows starts again (Windows'
; ERROR_SUCCESS_REBOOT_REQUIRED, which deployment tools know).
!define EXIT_RESTART 3010

; The file that could not be set aside; the step so far: "", "aside" or "writing".
Var AsideFailed
Var Step

; <un.>StopWhileProgramRuns: returns once no copy of the program runs; otherwise ends the
; installer or uninstaller. "Access denied" is a mutex there too: another user's copy.
!macro DefineStopWhileProgramRuns UN
  Function ${UN}StopWhileProgramRuns
    Push $0
    Push $1
    look:
      System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${RUNNING_MARK}") p.r0 ?e'
      Pop $1
      ${If} $0 P= 0
      ${AndIf} $1 <> ${ERROR_ACCESS_DENIED}
        Pop $1
        Pop $0
        Return
      ${EndIf}
      System::Call 'kernel32::CloseHandle(p r0)'
      DetailPrint "${PRODUCT} is running."
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "${PRODUCT} is running. Close it, then choose Retry." /SD IDCANCEL IDRETRY look
    ${If} ${Silent}
      SetErrorLevel ${EXIT_RUNNING}
    ${Else}
      SetErrorLevel 1
    ${EndIf}
    Quit
  FunctionEnd
!macroend
!insertmacro DefineStopWhileProgramRuns ""
!insertmacro DefineStopWhileProgramRuns "un."

!macro SetAsideFolder FOLDER
  CreateDirectory "${SET_ASIDE}\${FOLDER}"
!macroend

!macro SetAsideFile FILE
  ${If} $AsideFailed == ""
  ${AndIf} ${FileExists} "$INSTDIR\${FILE}"
    ClearErrors
    Rename "$INSTDIR\${FILE}" "${SET_ASIDE}\${FILE}"
    ${If} ${Errors}
      StrCpy $AsideFailed "${FILE}"
    ${EndIf}
  ${EndIf}
!macroend

!macro PutBackFile FILE
  ${If} ${FileExists} "${SET_ASIDE}\${FILE}"
    Delete "$INSTDIR\${FILE}"
    Rename "${SET_ASIDE}\${FILE}" "$INSTDIR\${FILE}"
  ${EndIf}
!macroend

!macro RemoveWrittenFile FILE
  Delete "$INSTDIR\${FILE}"
!macroend

!macro DeleteSetAsideFile FILE
  Delete /REBOOTOK "${SET_ASIDE}\${FILE}"
!macroend

!macro RemoveSetAsideFolder FOLDER
  RMDir "${SET_ASIDE}\${FOLDER}"
!macroend

!macro DeleteSetAsideFolder FOLDER
  RMDir /REBOOTOK "${SET_ASIDE}\${FOLDER}"
!macroend

!macro RemoveInstalledFolder FOLDER
  RMDir "$INSTDIR\${FOLDER}"
!macroend

; Ends the step with EXIT_IN_USE after MESSAGE.
!macro StopInUse MESSAGE
  DetailPrint "${MESSAGE}"
  MessageBox MB_OK|MB_ICONSTOP "${MESSAGE}" /SD IDOK
  SetErrorLevel ${EXIT_IN_USE}
  Quit
!macroend

; Sets aside every shipped file, and the uninstaller when WITH_UNINSTALLER is "yes", or
; none: when one cannot be, puts back those that were and ends with MESSAGE, which may name
; $AsideFailed. A folder left by a step that was cut off goes first.
!macro SetAsideAll WITH_UNINSTALLER MESSAGE
  RMDir /r "${SET_ASIDE}"
  StrCpy $AsideFailed ""
  StrCpy $Step "aside"
  !insertmacro ForEachShippedFolder SetAsideFolder
  !insertmacro ForEachShippedFile SetAsideFile
  !if "${WITH_UNINSTALLER}" == "yes"
    !insertmacro SetAsideFile "${UNINSTALLER}"
  !endif
  ${If} $AsideFailed != ""
    !insertmacro PutBackAll
    !insertmacro StopInUse "${MESSAGE}"
  ${EndIf}
!macroend

; Undoes the step so far: removes what it wrote, puts back what it set aside.
!macro PutBackAll
  ${If} $Step == "writing"
    !insertmacro ForEachShippedFile RemoveWrittenFile
    !insertmacro RemoveWrittenFile "${UNINSTALLER}"
  ${EndIf}
  ${If} $Step != ""
    !insertmacro ForEachShippedFile PutBackFile
    !insertmacro PutBackFile "${UNINSTALLER}"
    ; Emptied, unless a file could not go back: then it stays where the user finds it.
    !insertmacro ForEachShippedFolder RemoveSetAsideFolder
    RMDir "${SET_ASIDE}"
  ${EndIf}
  StrCpy $Step ""
!macroend

; The files set aside are not needed any more. One still in use (Windows renames a running
; program, but does not delete it: one started after the look) goes when Windows starts
; again, and the exit code says so.
!macro DeleteSetAside
  !insertmacro ForEachShippedFile DeleteSetAsideFile
  !insertmacro DeleteSetAsideFile "${UNINSTALLER}"
  !insertmacro ForEachShippedFolder DeleteSetAsideFolder
  RMDir /REBOOTOK "${SET_ASIDE}"
  StrCpy $Step ""
  ${If} ${RebootFlag}
    SetErrorLevel ${EXIT_RESTART}
  ${EndIf}
!macroend
