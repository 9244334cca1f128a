/*
 * Builds one HTML page at a time as a list of lines, driven by named commands. "Iniciar" creates
 * the page with its head and styles, later commands append blocks, and either "Salvar" writes it
 * to disk or FecharPagina returns it as text; both then end the page. The page is a single static
 * shared by all callers, with no locking. Plain text is escaped on its way in, while THtml values
 * go in as ready markup.
 */
#include "Pagina.h"

#include "PaginaFundo.h"
#include "Sessao.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <optional>
#include <stdexcept>

namespace Uteis {

namespace {

// Declared ahead because both BuildPage overloads call it before its body appears.
void BuildPageHtml(const QString &comando, const QString &texto, const QString &v);

// Empty means that no page is under construction. Created on first use and shared by every
// function here.
std::optional<QStringList> &pagina()
{
    static std::optional<QStringList> p;
    return p;
}

// Ends in the middle of the style attribute: whatever follows must supply the line height and
// close the quote and the tag, as "normal'>" does.
const QString kPar = QStringLiteral("<p class=MsoNormal style='margin-bottom:0cm;margin-bottom:.0001pt;line-height:");
// Finishes a span tag already opened by the caller, closing bracket included.
const QString kFonte = QStringLiteral("style='font-family:\"Calisto MT\",\"serif\"'>");

// Writes everything up to the opened body and its div. Both stay open for the content, and
// FecharPagina or "Salvar" closes them.
void moldura(QStringList &p, bool semRolagem)
{
    const QString t = QStringLiteral("\t");
    p << "<html>" << "" << "<head>"
      << "<meta http-equiv=Content-Type content=\"text/html; charset=utf-8\">"
      << "<meta name=Generator content=\"Microsoft Word 12 (filtered)\">"
      << "<style>" << "<!--"
      << " /* Font Definitions */" << " @font-face"
      << t + "{font-family:\"Cambria Math\";" << t + "panose-1:2 4 5 3 5 4 6 3 2 4;}"
      << "@font-face" << t + "{font-family:Calibri;" << t + "panose-1:2 15 5 2 2 2 4 3 2 4;}"
      << "@font-face" << t + "{font-family:\"Calisto MT\";" << t + "panose-1:2 4 6 3 5 5 5 3 3 4;}"
      << " /* Style Definitions */" << " p.MsoNormal, li.MsoNormal, div.MsoNormal"
      << t + "{margin-top:0cm;" << t + "margin-right:0cm;" << t + "margin-bottom:10.0pt;" << t + "margin-left:0cm;"
      << t + "line-height:115%;" << t + "font-size:16.0pt;" << t + "font-family:\"Calibri\",\"sans-serif\";}"
      << ".MsoPapDefault" << t + "{margin-bottom:10.0pt;" << t + "line-height:115%;}"
      << "@page WordSection1" << t + "{size:595.3pt 841.9pt;" << t + "margin:70.85pt 3.0cm 70.85pt 3.0cm;}"
      << "div.WordSection1" << t + "{page:WordSection1;}"
      << "-->";
    // These rules are added while the style element is still open, so they must come before the
    // line that closes it.
    if (Sessao().vTema == 1) {
        // The parchment is a PNG and is labelled as one.
        p << "body { " << "margin: 0;" << "padding: 0;" << "height: 100%;"
          << QStringLiteral("background-image: url('data:image/png;base64,") + QLatin1String(kFundoPergaminho) + "');"
          << "background-size: cover;" << "background-repeat: repeat;" << "background-position: center center;"
          << "}";
    }
    if (semRolagem)
        p << "::-webkit-scrollbar { display: none; }" << "html { scrollbar-width: none; -ms-overflow-style: none; }";
    p << "</style>" << "" << "</head>" << "" << "<body lang=PT-BR>" << "" << "<div class=WordSection1>";
}

QStringList linhas(const QString &texto)
{
    // The two-character ending comes first in the pattern, so a Windows line break does not count
    // as two and add a blank line.
    return texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

// "Alcance: Pessoal" -> "<b>Alcance:</b> Pessoal" when the first ":" is among the first 99 characters.
QString negritoAteDoisPontos(const QString &linha)
{
    // The line is cut before escaping, so the limit of 99 counts the characters of the original
    // text and not those of its entities.
    const qsizetype pos = linha.indexOf(QLatin1Char(':'));
    if (pos < 0 || pos >= 99)
        return HtmlTexto(linha);
    return QStringLiteral("<b>") + HtmlTexto(linha.left(pos + 1)) + QStringLiteral("</b>") + HtmlTexto(linha.mid(pos + 1));
}

void descricao(QStringList &p, const QString &texto, bool negrito)
{
    for (const QString &l : linhas(texto)) {
        // A paragraph with nothing in it would collapse in the browser; the non-breaking space
        // keeps the blank line visible.
        if (l.trimmed().isEmpty())
            p << QStringLiteral("<p class=MsoNormal>&nbsp;</p>");
        else
            p << QStringLiteral("<p class=MsoNormal>") + (negrito ? negritoAteDoisPontos(l) : HtmlTexto(l))
                    + QStringLiteral("</p>");
    }
}

void salvar(const QString &nome)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an earlier page intact.
    QSaveFile f(ArquivoPagina(nome));
    QByteArray dados;
    // UTF-8 here has to agree with the charset declared in moldura.
    for (const QString &l : *pagina())
        dados += l.toUtf8() + "\r\n";
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar a página %1: %2")
                                     .arg(f.fileName(), f.errorString())
                                     .toStdString());
}

}

QString HtmlTexto(const QString &texto)
{
    // toHtmlEscaped leaves the apostrophe alone. It is replaced afterwards, since the ampersand of
    // its entity would otherwise be escaped again.
    return texto.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

QString ArquivoPagina(const QString &nome)
{
    // No separator is added between the folder and the name.
    return Sessao().vPasta + nome + QStringLiteral(".htm");
}

// The reference is valid only until the page is saved, closed or started again.
QStringList &PaginaAtual()
{
    if (!pagina())
        throw std::logic_error("Nenhuma página em construção.");
    return *pagina();
}

bool PaginaEmConstrucao()
{
    return pagina().has_value();
}

THtml THtml::Texto(const QString &dado)
{
    return THtml(HtmlTexto(dado));
}

THtml THtml::Negrito(const QString &rotulo)
{
    return THtml(QStringLiteral("<b>") + HtmlTexto(rotulo) + QStringLiteral("</b>"));
}

QString FecharPagina()
{
    QStringList &p = PaginaAtual();
    p << "" << "</div>" << "" << "</body>" << "" << "</html>";
    QString texto;
    for (const QString &l : p)
        texto += l + QStringLiteral("\r\n");
    // Done last, because p refers to the list destroyed here.
    pagina().reset();
    return texto;
}

// This overload passes the value on unescaped, so the caller must have escaped any data inside it;
// THtml::Texto and THtml::Negrito do so.
void BuildPage(const QString &comando, const QString &texto, const THtml &valor)
{
    BuildPageHtml(comando, texto, valor.html());
}

void BuildPage(const QString &comando, const QString &texto, const QString &valor)
{
    BuildPageHtml(comando, texto, HtmlTexto(valor));
}

namespace {

void BuildPageHtml(const QString &comando, const QString &texto, const QString &v)
{
    if (comando == QLatin1String("Iniciar")) {
        // Starting again discards any page still under construction.
        pagina().emplace();
        moldura(*pagina(), texto == QLatin1String("NotScroll"));
        return;
    }
    // From here on every command needs an open page and throws logic_error without one. A command
    // that matches no branch adds nothing.
    QStringList &p = PaginaAtual();
    // The description and save branches use the raw texto instead: descricao escapes line by line,
    // and salvar needs the plain file name.
    const QString t = HtmlTexto(texto);
    if (comando == QLatin1String("Titulo")) {
        p << "" << "<p class=MsoNormal style=\"text-align:center\">"
          << "<b><u><span style='font-size:24.0pt;mso-bidi-font-size:21.0pt;"
          << "font-family:\"Calisto MT\",\"serif\"'>" + t + "</span></u></b><span"
          << "style='font-size:24.0pt;mso-bidi-font-size:21.0pt'><o:p></o:p></span></p>";
    } else if (comando == QLatin1String("Centro")) {
        p << "" << "<p class=MsoNormal style=\"text-align:center\">"
          << "<b><span " + kFonte + t + "</span></b><span"
          << kFonte + " " + v + "</span></p>";
    } else if (comando == QLatin1String("Imagem")) {
        p << "<img src=\"" + t + "\" width=\"450\" style=\"float:right\">";
    } else if (comando == QLatin1String("ImgLink")) {
        p << "<a href=\"" + v + "\"><img src=\"" + t + "\" width=\"450\" style=\"float:right\"></a>";
    } else if (comando == QLatin1String("LinhaSimples")) {
        p << "" << kPar << "normal'><span " + kFonte + t + "</span></p>";
    } else if (comando == QLatin1String("LinhaNegrito")) {
        p << "" << kPar
          << "normal'><b style='mso-bidi-font-weight:normal'><span " + kFonte + t + "<o:p></o:p></span></b></p>";
    } else if (comando == QLatin1String("CampoValor")) {
        p << "" << kPar << "normal'><b><span " + kFonte + t + "</span></b><span" << kFonte + " " + v + "</span></p>";
    } else if (comando == QLatin1String("CampoLinha")) {
        p << "" << kPar << "normal'><b><span " + kFonte + t + "</span></b><span" << kFonte + ":</span></p>"
          << "" << kPar << "normal'><span " + kFonte + v + "</span></p>";
    } else if (comando == QLatin1String("SaltodeLinha")) {
        p << "" << kPar << "normal'><span " + kFonte + "&nbsp;</span></p>";
    } else if (comando == QLatin1String("Descricao")) {
        descricao(p, texto, false);
    } else if (comando == QLatin1String("Descricao:")) {
        descricao(p, texto, true);
    } else if (comando == QLatin1String("Salvar")) {
        // Six entries, the same number that is erased if saving fails; change both together.
        p << "" << "</div>" << "" << "</body>" << "" << "</html>";
        try {
            salvar(texto);
        } catch (...) {
            // The closing lines go again with the next attempt.
            p.erase(p.end() - 6, p.end());
            throw;
        }
        // Reached only after a successful save, so after a failure the page is still there for
        // another try.
        pagina().reset();
    }
}

}

}
