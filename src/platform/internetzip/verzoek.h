#pragma once
// The network half of the internet-and-zip module: one shared session (a network access manager
// with the system's proxy settings) and single requests on it.

#include "platform/internetzip.h"

namespace kvp {

/// See InternetZip::verzoek.
Antwoord eenVerzoek(const QUrl& adres, bool metInhoud, QUrl& volgende, const Ontvanger& ontvanger,
                    const Verzoekregels& regels);

/// See InternetZip::sluitSessie.
void sluitSessie();

} // namespace kvp
