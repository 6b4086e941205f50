/*
 * Works beneath the toolkit's GTK file dialog. It reads the chosen paths straight from the
 * GtkFileChooser as file-system bytes converted by PathFromSystem, and it replaces the toolkit's
 * filters with custom GTK filters that match each name against the patterns in any letter case.
 * Both fall back or do nothing when the dialog's widget is not a GtkFileChooser.
 */
#include "app/file_chooser.h"

#include <gtk/gtk.h>

#include <vector>

#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/tokenzr.h>

#include "app/system_path.h"

namespace {

// Any other dialog widget, or none, yields null, which callers take as the signal to fall back.
GtkFileChooser* ChooserOf(const wxDialog& dialog) {
    GtkWidget* widget = dialog.GetHandle();
    return widget && GTK_IS_FILE_CHOOSER(widget) ? GTK_FILE_CHOOSER(widget) : nullptr;
}

// Description and patterns, in the wildcard's order ("PDF files(*.pdf)" and
// {"*.pdf"} for "PDF files(*.pdf)|*.pdf;").
struct NamedPatterns {
    wxString name;
    wxArrayString patterns;
};

// The wildcard alternates description and pattern list; a trailing description without a list is
// dropped. Patterns are split on ";" with empty ones skipped, so "*.pdf;" gives one pattern.
std::vector<NamedPatterns> FiltersOf(const wxString& wildcard) {
    const wxArrayString parts = wxStringTokenize(wildcard, "|", wxTOKEN_RET_EMPTY_ALL);
    std::vector<NamedPatterns> filters;
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        filters.push_back({parts[i], wxStringTokenize(parts[i + 1], ";", wxTOKEN_STRTOK)});
    return filters;
}

// True when the file name matches one of the patterns ("*.pdf" and the
// like), letters of any case.
bool MatchesAnyPattern(const wxString& name, const wxArrayString& patterns) {
    // Passing false to wxMatchWild lets "*" also match names that begin with a dot.
    const wxString lowerName = name.Lower();
    for (const wxString& pattern : patterns)
        if (wxMatchWild(pattern.Lower(), lowerName, false)) return true;
    return false;
}

gboolean MatchesByBytes(const GtkFileFilterInfo* info, gpointer data) {
    const auto* patterns = static_cast<const wxArrayString*>(data);
    // Local files have their path; anything else only its displayed name.
    const wxString path = info->filename ? PathFromSystem(info->filename) : wxString::FromUTF8(info->display_name);
    // Only the text after the last "/" is matched; a name with no slash is matched whole.
    return MatchesAnyPattern(path.AfterLast('/'), *patterns);
}

// GTK calls this when the filter is freed, releasing the pattern copy made in FilterOnNameBytes.
void ForgetPatterns(gpointer data) { delete static_cast<wxArrayString*>(data); }

GtkFileFilter* FilterOnNameBytes(const NamedPatterns& named) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, named.name.utf8_str());
    const auto contains = static_cast<GtkFileFilterFlags>(GTK_FILE_FILTER_FILENAME | GTK_FILE_FILTER_DISPLAY_NAME);
    // The filter owns a heap copy of the patterns, so the caller's NamedPatterns may go away.
    gtk_file_filter_add_custom(filter, contains, MatchesByBytes, new wxArrayString(named.patterns), ForgetPatterns);
    return filter;
}

}  // namespace

// Each filename string and the list itself are freed here after conversion. When the chooser is
// missing or gives no names, the toolkit's paths come back unchanged.
wxArrayString ChosenPaths(const wxDialog& dialog, const wxArrayString& toolkitPaths) {
    GtkFileChooser* chooser = ChooserOf(dialog);
    GSList* names = chooser ? gtk_file_chooser_get_filenames(chooser) : nullptr;
    if (!names) return toolkitPaths;
    wxArrayString paths;
    for (GSList* name = names; name; name = name->next) {
        paths.Add(PathFromSystem(static_cast<const char*>(name->data)));
        g_free(name->data);
    }
    g_slist_free(names);
    return paths;
}

// Goes through ChosenPaths, with the toolkit's single path as the fallback, and keeps the first
// path.
wxString ChosenPath(const wxDialog& dialog, const wxString& toolkitPath) {
    const wxArrayString paths = ChosenPaths(dialog, wxArrayString(1, &toolkitPath));
    return paths.empty() ? wxString() : paths[0];
}

void MatchPatternsOnNameBytes(wxDialog& dialog, const wxString& wildcard) {
    GtkFileChooser* chooser = ChooserOf(dialog);
    if (!chooser) return;
    // The toolkit's filters, one per description, are replaced in their
    // order, so the toolkit's filter index still counts right.
    GSList* old = gtk_file_chooser_list_filters(chooser);
    GtkFileFilter* current = gtk_file_chooser_get_filter(chooser);
    const std::vector<NamedPatterns> filters = FiltersOf(wildcard);
    GSList* replaced = old;
    for (const NamedPatterns& named : filters) {
        // Any descriptions beyond the chooser's existing filters are ignored.
        if (!replaced) break;
        GtkFileFilter* filter = FilterOnNameBytes(named);
        gtk_file_chooser_add_filter(chooser, filter);
        // When the filter being replaced was the selected one, its replacement is selected before
        // the old filter is removed.
        if (replaced->data == current) gtk_file_chooser_set_filter(chooser, filter);
        gtk_file_chooser_remove_filter(chooser, GTK_FILE_FILTER(replaced->data));
        replaced = replaced->next;
    }
    // Only the list is freed; the filters in it belong to the chooser.
    g_slist_free(old);
}
