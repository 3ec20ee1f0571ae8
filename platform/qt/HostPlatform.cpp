/*
 * Members are built in declaration order: files first, since system, programs and ui take it, and
 * platform last, over them all.
 */
#include "HostPlatform.h"

HostPlatform::HostPlatform()
    : files_(LinuxFiles::DrivesRootFromEnvironment(), LinuxFiles::CodePageFromEnvironment())
    , system_(files_.DrivesRoot())
    , programs_(files_, system_)
    , ui_(files_)
    , platform_{files_, programs_, system_, clock_, ui_}
{
}
