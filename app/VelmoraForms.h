#pragma once

#include "ui_BoreSheet.h"
#include "ui_CvSheet.h"
#include "ui_ForceSheet.h"
#include "ui_InformationSheet.h"
#include "ui_Velmora.h"

// The main window's controls by their design names, whichever form builds them: the frame
// (menu, tab control and its empty sheets) and one form for each sheet, built into it.
// A control's pointer is null until its form is built.
struct VelmoraForms : Ui::TVelmora,
                      Ui::BoreSheetForm,
                      Ui::ForceSheetForm,
                      Ui::CvSheetForm,
                      Ui::InformationSheetForm {};
