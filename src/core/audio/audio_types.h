/*
 * Declares the single function that adds the audio types to a caller's `TypeList`.
 */
#pragma once

#include "platform/scene/type_list.h"

void AddAudioTypes(TypeList& types);
