// Gives a code folder that has no sources yet a translation unit, so its library links.
