#pragma once
// The program installed on temporary drives, for tests of code that reads the settings or the
// program folder: the drives of TijdelijkeSchijven, the program file C:\Kolverpad\kolverpad.exe
// (its folder exists, no settings file yet) and every setting at its value at program start.
// Destroying it puts the settings and the program file back and restores the drive map.

#include "support/tijdelijkeschijven.h"

namespace kvp::test {

class ProefInstallatie : public TijdelijkeSchijven {
public:
    /// The program file, and its folder as a host path below drive C.
    static constexpr char programmaBestand[] = "C:\\Kolverpad\\kolverpad.exe";
    static constexpr char programmaMap[] = "Kolverpad";

    ProefInstallatie();
    ~ProefInstallatie();
};

} // namespace kvp::test
