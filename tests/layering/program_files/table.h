// The sample's table of program files.
inline constexpr ProgramFile kProgramFiles[] = {{kKnownFile, false}, {InstanceLock::kFileName, false}, {kPictures, true}};
