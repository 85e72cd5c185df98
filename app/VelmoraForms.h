#pragma once

#include "ui_BoreSheet.h"
#include "ui_ClientArea.h"
#include "ui_CvSheet.h"
#include "ui_ForceSheet.h"
#include "ui_InformationSheet.h"
#include "ui_Velmora.h"

// The main window's controls by their design names, whichever form builds them: the frame
// (menu and scrolled client area), the client area (tab control with its empty sheets, the
// banners) and one form for each sheet, each built into its place.
// A control's pointer is null until its form is built.
struct TVelmoraForms : Ui::TVelmora,
                       Ui::ClientAreaForm,
                       Ui::BoreSheetForm,
                       Ui::ForceSheetForm,
                       Ui::CvSheetForm,
                       Ui::InformationSheetForm {};
