#pragma once
// What the players' copies write to the master (a "|MSG|" text, the board's message
// events): kept in one list, each under the name of the sender the server reported,
// never shown as the program's own message boxes. A sender has at most kPorRemetente
// unread at a time; what he sends past that is dropped and counted, so a flood costs the
// master one glance.
//
//   TMensagensJogadores m;
//   m.Acrescenta("20", "Jogador Um", "Cuidado com a porta");
//   lista->setPlainText(m.Texto());   // the master reads them...
//   m.Lidas();                        // ...and marks them read

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

struct TMensagemJogador {
    QString idUsuario;
    QString remetente;
    QString texto;
};

class TMensagensJogadores {
public:
    static constexpr int kPorRemetente = 5;
    // Longest text kept of one message; the rest is cut.
    static constexpr int kMaxTexto = 2000;

    // False when the sender already has kPorRemetente unread: the text is dropped.
    bool Acrescenta(const QString &idUsuario, const QString &remetente, const QString &texto);
    const QList<TMensagemJogador> &NaoLidas() const { return m_naoLidas; }
    // How many of this sender's messages were dropped since the last Lidas().
    int Descartadas(const QString &idUsuario) const { return m_descartadas.value(idUsuario); }
    // The unread messages as the list shows them, one paragraph each, then the drops.
    QString Texto() const;
    void Lidas();

private:
    QList<TMensagemJogador> m_naoLidas;
    QHash<QString, int> m_porRemetente;
    QMap<QString, int> m_descartadas;
    QHash<QString, QString> m_nomes;
};
