// The document framework's menu commands. The document command processor
// binds them in its event table; the application's menus and tool bars
// place them.
#pragma once

#include <derav2a/general/d2aMenuIdItem.h>

#include <cstdint>

D2A_DECLARE_MENU_ITEM(CreateView);
D2A_DECLARE_MENU_ITEM(EmptyDocument);
D2A_DECLARE_MENU_ITEM(Exit);
D2A_DECLARE_MENU_ITEM(FileClose);
D2A_DECLARE_MENU_ITEM(FileCloseAll);
D2A_DECLARE_MENU_ITEM(FileExport);
D2A_DECLARE_MENU_ITEM(FileImport);
D2A_DECLARE_MENU_ITEM(FileNew);
D2A_DECLARE_MENU_ITEM(FileOpen);
D2A_DECLARE_MENU_ITEM(FileRevert);
D2A_DECLARE_MENU_ITEM(FileSave);
D2A_DECLARE_MENU_ITEM(FileSaveAll);
D2A_DECLARE_MENU_ITEM(FileSaveAs);
D2A_DECLARE_MENU_ITEM(Preview);
D2A_DECLARE_MENU_ITEM(PreviewDocument);
D2A_DECLARE_MENU_ITEM(PreviewView);
D2A_DECLARE_MENU_ITEM(Print);
D2A_DECLARE_MENU_ITEM(PrintDocument);
D2A_DECLARE_MENU_ITEM(PrintSetup);
D2A_DECLARE_MENU_ITEM(PrintView);

// What a print, a preview or the page-setup data is for; views get it when
// they make their printouts.
enum d2aPrintKind : std::uint16_t {
    d2aPRINT_VIEW = 3,
    d2aPREVIEW_VIEW = 4,
    d2aPRINT_DOCUMENT = 5,
    d2aPREVIEW_DOCUMENT = 6,
    d2aPAGE_SETUP = 9,
};
