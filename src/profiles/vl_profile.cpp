/*
 * Save and Load reach a file only through the installed callbacks, so a newly made profile does
 * nothing in either and both return 0.
 */
#include "profiles/vl_profile.hpp"

#include "profiles/save_data.hpp"

std::shared_ptr<VLProfile> currentProfile;

std::shared_ptr<VLProfile> VLProfile::Create(const std::string& name) {
    auto profile = std::make_shared<VLProfile>();
    profile->TProfile::Init(name);
    profile->savedata = TSaveData::Create();
    return profile;
}

int VLProfile::Save() {
    if (SaveFunction) {
        SaveFunction();
    }
    return 0;
}

int VLProfile::Load() {
    return LoadFunction ? LoadFunction() : 0;
}
