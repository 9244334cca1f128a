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

}
