#pragma once
// The answer dispatcher's routing table. A question is asked with a number; its three
// buttons answer that number + 1, + 2 and + 3. Each form registers, for its own
// questions, the step that a button resumes. A step is found by the question that was
// on screen and the button pressed, never by the sum alone, so two questions whose
// codes coincide (question 138's "Não" and question 140's "Sim" both give 141) can
// never resume each other's steps.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <functional>

struct TContextoResposta {
    int pergunta = 0;   // the question number
    int botao = 0;      // 1, 2 or 3
    int codigo = 0;     // pergunta + botao
    int tag = 0;        // Mensagem.Tag as it was when the question was asked
    QString tagString;  // Mensagem.TagString as it was when the question was asked
    int indiceQtd = -1; // the quantity chooser's selection (quantity questions)
    QString textoQtd;
};

class TRespostas {
public:
    using TPasso = std::function<void(const TContextoResposta &)>;

    struct TLinha {
        int codigo;
        int pergunta;
        int botao;
        QString dono;
    };

    // Registers the step that button `botao` (1..3) of question `pergunta` resumes.
    // False, and nothing changes, when that button already has a step or the
    // arguments are out of range.
    bool Registrar(int pergunta, int botao, const QString &dono, TPasso passo);
    // Drops every step of one owner.
    void Remover(const QString &dono);

    const TPasso *Passo(int pergunta, int botao) const;
    QString Dono(int pergunta, int botao) const;
    // The routing table in code order (then question order).
    QList<TLinha> Tabela() const;

private:
    struct TEntrada {
        QString dono;
        TPasso passo;
    };
    QMap<QPair<int, int>, TEntrada> vPassos;
};

// The program's one table; forms register into it when they are created.
TRespostas &Respostas();
