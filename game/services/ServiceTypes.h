#pragma once

// Makes ads, dialogs, notifications and the daily rewards creatable by name from scene and template
// files.
void registerServiceTypes();

// Ads, dialogs, notifications, sharing and cross-promotion.
void registerAdsDialogTypes();
// The daily bonus, spin wheel, tasks and achievements.
void registerDailyTypes();
