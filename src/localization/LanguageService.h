#pragma once
// The interface language as the keyed labels see it: the current table and the event raised when it changes.
// The game's hub owns the languages and registers itself under this interface.
#include "localization/LanguageData.h"
#include "runtime/platform/EventList.h"

namespace tritile {

class LanguageService {
  public:
    EventList<> ChangeLanguage;  // when the interface language changes

    // The current language's table; null when none is loaded.
    virtual const LanguageData* CurrentLanguageTable() const = 0;

  protected:
    ~LanguageService() = default;
};

}  // namespace tritile
