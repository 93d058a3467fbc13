#pragma once

// The layouts name the faces the program was designed with; these map them
// to the Debian faces that look alike (fonts-ipafont-gothic,
// fonts-ipafont-mincho, fonts-aoyagi-kouzan-t). Call once, before any
// window is created.
void InstallFontSubstitutions();
