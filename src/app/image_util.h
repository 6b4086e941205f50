// Theme images: PNG files inside the theme archive next to the program,
// loaded by their path in the archive, and rectangular pieces cut from them.
// Bitmaps returned by pointer are new and belong to the caller.
#ifndef APP_IMAGE_UTIL_H
#define APP_IMAGE_UTIL_H

#include <wx/bitmap.h>
#include <wx/string.h>

class ImageUtil {
public:
    virtual ~ImageUtil() = default;

    // The archive "Themes/default.zip" of the install folder.
    static wxString GetThemeArchivePath();
    // True when the archive gives its background image; a missing, empty or
    // damaged archive does not.  Needs the handlers that start-up registers.
    static bool ThemeImagesReadable();
    // Null when the archive, the entry or its image is missing or broken.
    static wxBitmap* GetBitmapResourceP(const wxString& name, long type);
    static wxBitmap GetBitmapResource(const wxString& name, long type);
    static wxBitmap* GetBackgroundImageFromPositionP(wxBitmap& source, int x, int y, int width, int height);
    static wxBitmap GetBackgroundImageFromPosition(wxBitmap& source, int x, int y, int width, int height);
    static wxBitmap* GetWholeMaskImage(const wxString& name, int threshold, long type);
};

#endif
