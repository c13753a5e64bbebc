// A full-screen pass that shows a camera's depth-and-normals picture (for looking at it).
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthNormalsTexture;
out vec4 o_color;
void main() {
  o_color = texture(_CameraDepthNormalsTexture, v_uv);
}
