// The files a soak walk answers the file prompts with: small point and grid
// files, sound and malformed, written into a scratch folder, fresh mutations
// of them, the outputs the program itself wrote, and names that do not exist.
#pragma once

#include <string>
#include <vector>

#include "gui_soak/soak_random.h"

class SoakFiles {
public:
    // Writes the set into `folder` (which must exist); outputs go to a
    // sub-folder of it.
    explicit SoakFiles(const std::string& folder);

    // A name for an open prompt.
    std::string OpenPath(SoakRandom& random);
    // A name for a save prompt.
    std::string SavePath(SoakRandom& random);
    // A name for the printer's PDF file.
    std::string PrintPath(SoakRandom& random);

    const std::vector<std::string>& Inputs() const { return inputs; }

private:
    std::string Mutation(SoakRandom& random);

    std::string folder;
    std::string outputs;
    std::vector<std::string> inputs;
    std::vector<std::string> sound;  // the inputs that read without a complaint
    int mutations = 0;
};
