// The folders in which the style and font code looks for pattern bitmaps
// and font files, and the lookup of a file name in such a list.
#pragma once

#include <derav2a/general/d2aPathList.h>

#include <wx/string.h>

// Folders searched for TrueType and stroke font files. Filled by
// d2aFillDefaultSearchPaths; the application adds its own folders later.
d2aPathList& d2aFontPath();
// Folders searched for pattern bitmaps and layer files.
d2aPathList& d2aImagePath();

// Puts the standard folders into both lists and the icon folders (".",
// "./icon", "..", "../common/icons", "../../common/icons") into
// d2aGlobal::IconPath: the folder of the environment
// variable TRUETYPE, the art root's font folders, "./fonts" and every font
// folder fontconfig knows (the *.ttf scan does not descend, so each folder
// is listed); images: ".", "./images", "..", "../common/images",
// "../../common/images" and the art root's layers.
void d2aFillDefaultSearchPaths();

// The folder into which pattern bitmaps without a file of their own are
// written when a drawing is saved; the saver of a drawing sets it to the
// drawing's folder. Empty means the layer save folder of the variables
// "derav2alayers" and "layerFileSavePath", else the current folder.
wxString& d2aPatternSaveFolder();
