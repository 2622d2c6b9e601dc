/*
 * Turns the packed JSON text into a settings record; each failure path ends in an empty rateURL,
 * so a caller has just that one string to test.
 */
#include "popups/StoreSettings.h"

#include <optional>

#include "runtime/core/Log.h"
#include "runtime/platform/AppServices.h"
#include "runtime/platform/Json.h"
#include "runtime/platform/TextLoader.h"

namespace tritile {

TRITILE_JSON_RECORD(StoreSettings, rateURL)

StoreSettings StoreSettings::Load(TextLoader* texts, const Logger& log) {
    const std::optional<std::string> text = texts ? texts->Load(kPath) : std::nullopt;
    // A null loader and an absent text both end here with no message, since having no link is a
    // valid setup.
    if (!text) return {};
    std::optional<StoreSettings> read = FromJsonText<StoreSettings>(*text);
    if (!read) {
        log.Error(std::string("[StoreSettings] ") + kPath + " is unreadable; no rating link");
        return {};
    }
    if (!read->rateURL.empty() && !AppServices::IsWebUrl(read->rateURL)) {
        log.Warning("[StoreSettings] the rating link '" + read->rateURL + "' is not a web address; not used");
        read->rateURL.clear();
    }
    return *read;
}

}  // namespace tritile
