// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Why a file could not be saved, in one short sentence for the user (in
// the user's language, Tr()), from the errno of the call that failed: only for the causes a user
// can act on (a full disk, missing permission, a read-only disk, a file in
// use, a failing disk, a name too long). Empty for any other number, so
// that nothing vague is said.

#include <string>

std::string FileErrorReason(int error);
