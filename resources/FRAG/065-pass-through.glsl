#version 120

// Shows a texture unchanged over the drawn rectangle.
uniform sampler2D iDst;

void main()
{
    gl_FragColor = texture2D(iDst, gl_TexCoord[0].st);
}
