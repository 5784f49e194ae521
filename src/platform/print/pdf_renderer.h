// Renders a print job to PDF: every page of every copy, text with its font
// at its position, pictures and rules, clipped to the printable area.
#pragma once

#include <filesystem>
#include <string>

#include "platform/print/print_job.h"

namespace kelvaro {

std::string pdfBytes(const PrintJob& job);
// Raises RuntimeError 75 "Path/File access error" when the file cannot be written.
void writePdf(const PrintJob& job, const std::filesystem::path& file);

}  // namespace kelvaro
