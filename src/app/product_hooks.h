// What differs between the products of the family is reached through six
// process-wide function pointers, installed once by the product's main frame
// before any window exists.  This file also holds the PDF file types that
// this product installs and the check of a typed output file name.
#ifndef APP_PRODUCT_HOOKS_H
#define APP_PRODUCT_HOOKS_H

#include <wx/arrstr.h>
#include <wx/string.h>

extern wxArrayString (*_FileFilter)(const wxString& path);
extern void (*_DoMenuConvert)(void* runInput);
extern wxString (*_GetProductFilterFileType)();
extern wxArrayString (*_GetProductProcessFileType)();
extern wxString (*_GetProductOutputFilePostfix)();
extern bool (*_IsMatchProcessFileType)(const wxString& extension);

class DomainProduct {
public:
    virtual ~DomainProduct() = default;
    static wxString GetProductFilterFileType();
    static wxArrayString GetProductProcessFileType();
    static wxString GetProductOutputFilePostfix();
    // `ext` is lower-cased and has no dot.
    static bool IsMatchProcessFileType(const wxString& ext);
    // The wildcard's description, before its first "|".
    static wxString GetStrProductProcessFileType();
    static wxString GetProductSupportUrl();
};

wxString PDF_GetProductFilterFileType();
wxArrayString PDF_GetProductProcessFileType();
bool PDF_IsMatchProcessFileType(const wxString& ext);

wxString FENWISTLE_GetProductFilterFileType();
wxArrayString FENWISTLE_GetProductProcessFileType();
wxString FENWISTLE_GetProductOutputFilePostfix();
bool FENWISTLE_IsMatchProcessFileType(const wxString& ext);

// Trims the right end and removes every blank, in place; false when nothing
// is left or a character that no file name may hold remains.
bool IsValidOutputName(wxString& name);
bool CmpRodNumber(wxString& range, int max);
bool CmpCommaNumber(wxString& list, int max);
wxString GetValidParam(wxString& expression);

#endif
