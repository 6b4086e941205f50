/*
 * Holds the six product hooks, which stay null until start-up installs them, and the DomainProduct
 * static wrappers that call through them with no check, so every hook must be set before its
 * wrapper runs. It also holds the PDF file-type functions that the FENWISTLE set forwards to, the
 * check of a typed output name, and three helpers that read a page-range expression against a page
 * count.
 */
#include "app/product_hooks.h"

#include <wx/regex.h>
#include <wx/tokenzr.h>

#include "app/domain_option.h"
#include "app/run_state.h"

wxArrayString (*_FileFilter)(const wxString& path) = nullptr;
void (*_DoMenuConvert)(void* runInput) = nullptr;
wxString (*_GetProductFilterFileType)() = nullptr;
wxArrayString (*_GetProductProcessFileType)() = nullptr;
wxString (*_GetProductOutputFilePostfix)() = nullptr;
bool (*_IsMatchProcessFileType)(const wxString& extension) = nullptr;

wxString DomainProduct::GetProductFilterFileType() { return _GetProductFilterFileType(); }
wxArrayString DomainProduct::GetProductProcessFileType() { return _GetProductProcessFileType(); }
wxString DomainProduct::GetProductOutputFilePostfix() { return _GetProductOutputFilePostfix(); }
bool DomainProduct::IsMatchProcessFileType(const wxString& ext) { return _IsMatchProcessFileType(ext); }

// Example: "PDF files(*.pdf)|*.pdf;" gives "PDF files(*.pdf)"; a wildcard with no "|" comes back
// whole.
wxString DomainProduct::GetStrProductProcessFileType() {
    return GetProductFilterFileType().BeforeFirst('|');
}

// Empty until start-up has made the option object.
wxString DomainProduct::GetProductSupportUrl() {
    return kOption ? kOption->GetSupportUrl() : wxString();
}

wxString PDF_GetProductFilterFileType() {
    static const wxString kWildcard("PDF files(*.pdf)|*.pdf;");
    return kWildcard;
}

wxArrayString PDF_GetProductProcessFileType() {
    wxArrayString patterns;
    patterns.Add("*.pdf");
    return patterns;
}

bool PDF_IsMatchProcessFileType(const wxString& ext) {
    // The extension is wrapped in ";" on both sides so only a whole entry matches: "pdf" gives
    // ";pdf;" and matches, "pd" gives ";pd;" and does not, and an empty extension gives ";;",
    // which does not match either.
    static const wxString kTypes(";pdf;");
    return kTypes.Contains(";" + ext + ";");
}

wxString FENWISTLE_GetProductFilterFileType() { return PDF_GetProductFilterFileType(); }
wxArrayString FENWISTLE_GetProductProcessFileType() { return PDF_GetProductProcessFileType(); }
// Only the postfix is this product's own; the wildcard, patterns and extension match come from the
// PDF set.
wxString FENWISTLE_GetProductOutputFilePostfix() { return ".pdf"; }
bool FENWISTLE_IsMatchProcessFileType(const wxString& ext) { return PDF_IsMatchProcessFileType(ext); }

bool IsValidOutputName(wxString& name) {
    name.Trim(true);
    if (name.empty()) return false;
    name.Replace(" ", "");
    // The class holds the backslash, |, /, :, *, ?, <, > and the double quote; "a b.pdf " arrives
    // here as "ab.pdf" and passes.
    static const wxRegEx kForbidden("[\\\\|/:*?<>\"]", wxRE_EXTENDED);
    return !kForbidden.Matches(name);
}

// Parts are read in pairs (0,1), (2,3) and so on. With max 5, "3-5" passes, "5-3" fails because
// the second is below the first, and "3-8" fails because 8 is above max. A first value that passes
// the pair test is never above max.
bool CmpRodNumber(wxString& range, int max) {
    wxArrayString parts = wxStringTokenize(range, "-", wxTOKEN_RET_EMPTY_ALL);
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        long first = 0, second = 0;
        parts[i].ToLong(&first);
        parts[i + 1].ToLong(&second);
        if (second > max || second < first) return false;
    }
    return true;
}

bool CmpCommaNumber(wxString& list, int max) {
    wxArrayString parts = wxStringTokenize(list, ",", wxTOKEN_RET_EMPTY_ALL);
    for (auto& part : parts) {
        long number = 0;
        // A plain number is checked only against max; a part that is no number is read as a range,
        // so "1,3-5,9" with max 8 fails on 9.
        if (part.ToLong(&number)) {
            if (number > max) return false;
        } else if (!CmpRodNumber(part, max)) {
            return false;
        }
    }
    return true;
}

wxString GetValidParam(wxString& expression) {
    expression.Trim(false);
    // The pattern is anchored only at the start and has no zero, so "0" or "07" never matches.
    static const wxRegEx kRange(
        "^[1-9][0-9]*(-[1-9][0-9]*)*(,?[1-9][0-9]*)*(,?[1-9][0-9]*-[1-9][0-9]*)*(,?[1-9][0-9]*)*",
        wxRE_EXTENDED);
    if (!kRange.Matches(expression)) return wxEmptyString;
    wxString match = kRange.GetMatch(expression, 0);
    // Example: "1-3,5" matches whole and is returned; "1-3x" leaves "x" over and gives "".
    if (match == expression) return match;
    // One trailing "," or "-" is dropped, so "1-3,5," gives "1-3,5"; two, as in "1,,", give "".
    if (expression == match + "," || expression == match + "-") return match;
    return wxEmptyString;
}
