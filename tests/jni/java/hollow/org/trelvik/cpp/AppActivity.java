package org.trelvik.cpp;

public final class AppActivity {}
