/*
 * Returns the fixed text of the published site's style sheet as bytes, identical on every call.
 */
#include "tools/webstijl.h"

namespace kvp {

// The raw string literal keeps the CSS exactly as written, so the backslash escapes in the content
// rules reach the browser as CSS escapes, not C++ ones.
QByteArray webStijlblad() {
    // The body's background gives position, size and repeat but no image, so a picture shows only
    // where a page sets background-image. The browser's own summary marker is hidden (list-style
    // and the webkit rule) and replaced by a ::before marker that changes when details is open.
    // The min-height on tree entries keeps them tappable. Comment tables become block boxes that
    // scroll sideways rather than widen the page. At 480 pixels or less, the header picture, the
    // first line and the indents shrink.
    return QByteArrayLiteral(R"(*{box-sizing:border-box}
html{-webkit-text-size-adjust:100%}
body{margin:0;font-family:Arial,"Liberation Sans",Helvetica,sans-serif;line-height:1.45;
color:#1a1a1a;background:#eef2f5 center/cover no-repeat fixed}
.kop{display:flex;flex-wrap:wrap;align-items:center;gap:.75rem;padding:.75rem 1rem;background:#ffff00}
.kop img{max-height:96px;max-width:30%;height:auto;width:auto}
.regels{flex:1 1 14rem;min-width:0}
.regels p{margin:0;overflow-wrap:anywhere}
.regel1{font-size:1.6rem;font-weight:bold}
.regel2{font-size:.9rem}
main{max-width:62rem;margin:0 auto;padding:1rem}
.titels{padding:.5rem .75rem;margin:0 0 1rem;border-radius:6px}
h1{font-size:1.5rem;margin:0;overflow-wrap:anywhere}
.subtitel{margin:.25rem 0 0;font-style:italic}
nav{margin:0 0 1rem}
.boom,.takken{list-style:none;margin:0;padding:0}
.boom{padding:.5rem;background:#fff;border-radius:6px;box-shadow:0 1px 3px rgba(0,0,0,.2)}
.takken{margin-left:.6rem;padding-left:.8rem;border-left:2px solid rgba(0,0,0,.15)}
.boom li{margin:.15rem 0}
summary,.blad{display:block;padding:.45rem .5rem;min-height:2.25rem;border-radius:4px;
overflow-wrap:anywhere}
summary{cursor:pointer;font-weight:bold;list-style:none}
summary::-webkit-details-marker{display:none}
summary::before{content:"\25B8";display:inline-block;width:1.2rem}
details[open]>summary::before{content:"\25BE"}
.blad{padding-left:1.7rem}
summary:hover{background:rgba(0,0,0,.06)}
summary:focus-visible,a:focus-visible{outline:3px solid #1565c0;outline-offset:2px}
.inhoud{padding:.1rem .25rem .4rem 1.7rem}
.commentaar{background:#fff;border-radius:4px;padding:.4rem .75rem;margin:.25rem 0;
overflow-wrap:anywhere}
.commentaar h3,.commentaar h4,.commentaar h5,.commentaar h6{margin:.4rem 0;font-size:1.05rem}
.commentaar p{margin:.4rem 0}
.commentaar ul,.commentaar ol{margin:.4rem 0;padding-left:1.4rem}
.commentaar li{margin:0}
.commentaar table{border-collapse:collapse;display:block;max-width:100%;overflow-x:auto}
.commentaar td{border:1px solid #bbb;padding:.2rem .4rem}
.midden{text-align:center}.rechts{text-align:right}.uitgevuld{text-align:justify}
img,video{max-width:100%;height:auto}
audio{max-width:100%}
.klas{font-style:italic;color:#333}
.ontbreekt{color:#a00000}
.openen a{display:inline-block;padding:.3rem 0}
a{color:#0b57a4}
footer{text-align:center;font-size:.8rem;color:#444;padding:1rem}
@media (max-width:480px){.kop{padding:.5rem}.kop img{max-height:56px}.regel1{font-size:1.25rem}
main{padding:.5rem}.inhoud{padding-left:.6rem}.takken{margin-left:.3rem;padding-left:.5rem}}
)");
}

} // namespace kvp
