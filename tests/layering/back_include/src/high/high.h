/*
 * Declares High() for its callers; low.cpp includes this header too.
 */
#pragma once

int High();
