/*
 * Hooks into the assertion handler of wxWidgets and the log writer of GLib and keeps the first
 * fault that either reports. The callbacks only note it and return, so the program runs on until
 * someone asks through firstToolkitFault.
 */
#include "toolkitfaults.h"

#include <glib.h>
#include <mutex>
#include <span>
#include <wx/debug.h>
#include <wx/string.h>

namespace scenario {
namespace {

// GLib logs from its worker threads too.
std::mutex faultMutex;
// Guarded by faultMutex. Once set, it is neither replaced nor cleared.
std::optional<std::string> firstFault;

void note(const std::string& fault)
{
    const std::lock_guard lock(faultMutex);
    if (!firstFault)
        firstFault = fault;
}

void onAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                 const wxString& message)
{
    note(wxString::Format("assertion %s failed in %s (%s:%d): %s", condition, function, file, line, message)
             .utf8_string());
}

// GLib marks a null-terminated string by a negative length; fields of other lengths are passed
// over.
std::string fieldOf(std::span<const GLogField> fields, std::string_view key)
{
    for (const GLogField& field : fields)
        if (field.key == key && field.length < 0)
            return static_cast<const char*>(field.value);
    return {};
}

GLogWriterOutput onLogRecord(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer)
{
    // The desktop's settings service complains of the machine, not of the program.
    const std::string domain = fieldOf({fields, count}, "GLIB_DOMAIN");
    if ((level & G_LOG_LEVEL_CRITICAL) && domain != "dconf")
        note(domain + "-CRITICAL: " + fieldOf({fields, count}, "MESSAGE"));
    // Noted or not, every record still goes to the usual log output.
    return g_log_writer_default(level, fields, count, nullptr);
}

} // namespace

void watchForToolkitFaults()
{
    wxSetAssertHandler(onAssertion);
    // GLib allows a program to set its writer only once.
    g_log_set_writer_func(onLogRecord, nullptr, nullptr);
}

std::optional<std::string> firstToolkitFault()
{
    const std::lock_guard lock(faultMutex);
    return firstFault;
}

} // namespace scenario
