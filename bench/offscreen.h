#pragma once

// Before the application object: runs Qt without a screen unless a platform is asked for, and
// drops the offscreen platform's notice about size hints, which every shown window prints. The
// windows keep their progress record in a folder of their own, removed at exit, never in the
// user's data folder.
void prepareOffscreen();
