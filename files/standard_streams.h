// "-" as a file name: standard input to a reader, standard output to a
// writer, where the caller turns the convention on (the batch tool; in the
// window "-" stays the name of a file).
//
// Standard input is read as a file is: a regular file from where it stood
// when first opened, anything else (a pipe, a terminal) first copied into an
// unnamed temporary file, so that it has a size and can be read more than
// once (the CSV reader looks at its first line before reading it all).
#pragma once

// Turns the convention on or off.
void DashNamesStandardStreams(bool on);
// Whether `path` is "-" and the convention is on.
bool IsStandardStream(const char* path);
// A new descriptor of standard input, at its start; -1 with errno set when
// it cannot be had (the copy failed, or there is no standard input).
int OpenStandardInput();
