package org.trelvik.lib;

public final class TrelvikActivity {}
