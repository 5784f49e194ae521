/*
 * Declares Low(), which High() builds on; it includes no other header.
 */
#pragma once

int Low();
