#version 120

uniform vec3      iResolution;           // drawn area in pixels (width, height, 1)
uniform float     iGlobalTime;           // seconds since the effect came on screen
uniform float     iChannelTime[7];       // the same time, per input channel
uniform vec3      iChannelResolution[7]; // texels of the textures in slots 0 to 6
uniform vec4      iMouse;                // xy while a button is down, zw at the last press
uniform sampler2D iChannel0;             // input textures, one per texture unit
uniform sampler2D iChannel1;
uniform sampler2D iChannel2;
uniform sampler2D iChannel3;
uniform sampler2D iChannel4;
uniform sampler2D iChannel5;
uniform sampler2D iChannel6;
uniform sampler2D iChannel7;
uniform vec4      iDate;                 // UTC year, month, day, seconds of the day
uniform float     iSampleRate;           // sound sample rate
uniform float     iMusicEvent;           // reserved, always 0
