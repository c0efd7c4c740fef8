/*
 * Sorts the exception being handled by type, to log it and to word a message for the user. The
 * functions rethrow it with a bare `throw`, so they work only while a catch block is active;
 * called elsewhere, they would end the program.
 */
#include "guard.h"

#include "hostcursor.h"
#include "logutil/logutil.h"
#include "sdk.h"

#include <new>
#include <string>
#include <wx/translation.h>

namespace {

std::string describeCurrentFailure()
{
    const wxString outOfMemory = _("Out-of-memory error occurred.");
    const wxString unknown = _("Unknown Error");
    try {
        throw;
    } catch (const HostError& error) {
        return error.what();
    } catch (const std::bad_alloc&) {
        return outOfMemory.utf8_string();
    } catch (int code) {
        return (code == ERROR_OUT_OF_MEMORY ? outOfMemory : unknown).utf8_string();
    } catch (...) {
        return unknown.utf8_string();
    }
}

} // namespace

void logCurrentFailure() noexcept
{
    try {
        throw;
    } catch (int) {
        // The error routine logged the code where it was raised.
    } catch (const std::bad_alloc& error) {
        // This handler must stand before the one for std::exception, the base class, which would
        // otherwise take the error under the wrong code.
        logutil::writeError(ERROR_OUT_OF_MEMORY, error.what());
    } catch (const std::exception& error) {
        logutil::writeError(ERROR_UNEXPECTED, error.what());
    } catch (...) {
        logutil::writeError(ERROR_UNEXPECTED, "unknown exception");
    }
}

void reportCurrentFailure() noexcept
{
    logCurrentFailure();
    // The alert can fail too, and nothing may leave a noexcept function. The first failure is
    // still being handled inside the lambda, so describeCurrentFailure can rethrow it there.
    quietly([] {
        showHostCursor(ARROW_CURSOR);
        AVAlertNote(describeCurrentFailure());
    });
}
