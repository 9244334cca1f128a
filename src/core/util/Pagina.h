#pragma once
// Reading pages: rules entries, help topics, stat blocks and reports are built command
// by command into one page and saved as an ".htm" file in the program folder, which the
// calling form shows. Every text and address a command receives is escaped, so names
// and descriptions typed by other users show as text and never as markup.

#include <QString>
#include <QStringList>

namespace Uteis {

// One command: "Iniciar" (text "NotScroll" hides the scroll bars), "Titulo", "Centro",
// "Imagem", "ImgLink", "LinhaSimples", "LinhaNegrito", "CampoValor", "CampoLinha",
// "SaltodeLinha", "Descricao", "Descricao:" and "Salvar" (text: the file name, without
// folder or extension). Any other command appends nothing. A command other than
// "Iniciar" without a page under construction throws std::logic_error; "Salvar" throws
// std::runtime_error when the file cannot be written and keeps the page.
void BuildPage(const QString &comando, const QString &texto = QString(), const QString &valor = QString());

// The page under construction, one entry a line. Callers may append lines of their own
// between two commands (tables and the like); what they append is theirs to escape.
QStringList &PaginaAtual();
bool PaginaEmConstrucao();

// The file "Salvar" writes for a name: vPasta + nome + ".htm".
QString ArquivoPagina(const QString &nome);

// & < > " and ' as entities: a text that is safe between tags and inside quoted attributes.
QString HtmlTexto(const QString &texto);

// A piece of page text that is safe to put into a page as it is: data always goes in
// escaped, and the only markup it can hold is the builder's own labels.
//   Uteis::THtml::Texto(livro) + Uteis::THtml::Texto("  ") + Uteis::THtml::Negrito("Pag:")
class THtml {
public:
    THtml() = default;
    static THtml Texto(const QString &dado);
    static THtml Negrito(const QString &rotulo);
    THtml operator+(const THtml &outro) const { return THtml(m_html + outro.m_html); }
    THtml &operator+=(const THtml &outro)
    {
        m_html += outro.m_html;
        return *this;
    }
    const QString &html() const { return m_html; }

private:
    explicit THtml(QString html) : m_html(std::move(html)) {}
    QString m_html;
};

// A command whose value joins escaped data with the builder's labels; the text is
// escaped as in every other command.
void BuildPage(const QString &comando, const QString &texto, const THtml &valor);

// Closes the page under construction and hands its whole text back without writing a
// file; there is no page under construction afterwards. Throws std::logic_error when
// no page is being built.
QString FecharPagina();

}
